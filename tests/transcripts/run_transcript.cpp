// Runs one transcript: a small game folder, a script for `dovapack-cli run` and the
// output it must print. A transcript file is made of parts, each opened by a line
// "=== NAME":
//   === args        options for `run` (default "--seed 1"); "@games" stands for the
//                   shipped games folder, which is then the working folder
//   === FILE        a file written into the transcript's working folder
//   === script      the script
//   === expected    the output, byte for byte
// Usage: run_transcript CLI TRANSCRIPT GAMES_DIR [--update]
// With --update the expected part is rewritten from the actual output.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Part {
    std::string name;
    std::string body;
};

std::vector<Part> ReadParts(const std::string& text) {
    std::vector<Part> parts;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("=== ", 0) == 0) {
            parts.push_back({line.substr(4), ""});
        } else if (!parts.empty()) {
            parts.back().body += line + "\n";
        }
    }
    return parts;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Run(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return "cannot run " + command + "\n";
    std::string output;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    int status = pclose(pipe);
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        output += "(exit " + std::to_string(WEXITSTATUS(status)) + ")\n";
    }
    return output;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: run_transcript CLI TRANSCRIPT GAMES_DIR [--update]\n";
        return 2;
    }
    const std::string cli = argv[1];
    const fs::path transcript = argv[2];
    const std::string gamesDir = argv[3];
    const bool update = argc > 4 && std::string(argv[4]) == "--update";

    std::vector<Part> parts = ReadParts(ReadFile(transcript));
    fs::path work = fs::temp_directory_path() / ("dovapack-transcript-" + std::to_string(getpid()) +
                                                 "-" + transcript.stem().string());
    fs::remove_all(work);
    fs::create_directories(work);

    std::string args = "--seed 1";
    std::string expected;
    std::string script;
    for (const Part& part : parts) {
        if (part.name == "args") {
            args = part.body.substr(0, part.body.find('\n'));
        } else if (part.name == "script") {
            script = part.body;
        } else if (part.name == "expected") {
            expected = part.body;
        } else {
            WriteFile(work / part.name, part.body);
        }
    }
    std::string dir = work.string();
    if (std::size_t at = args.find("@games"); at != std::string::npos) {
        args.replace(at, 6, Quote(gamesDir));
        dir.clear();
    }
    WriteFile(work / "script.txt", script);
    std::string command = Quote(cli) + " run --check " + args +
                          (dir.empty() ? "" : " --dir " + Quote(dir)) + " " +
                          Quote((work / "script.txt").string());
    std::string actual = Run(command);

    int result = 0;
    if (update) {
        std::string text = ReadFile(transcript);
        std::size_t at = text.find("=== expected\n");
        text = (at == std::string::npos ? text : text.substr(0, at)) + "=== expected\n" + actual;
        WriteFile(transcript, text);
    } else if (actual != expected) {
        WriteFile(work / "expected.txt", expected);
        WriteFile(work / "actual.txt", actual);
        std::cout << "transcript " << transcript.filename().string() << " differs:\n"
                  << Run("diff -u " + Quote((work / "expected.txt").string()) + " " +
                         Quote((work / "actual.txt").string()));
        result = 1;
    }
    fs::remove_all(work);
    return result;
}

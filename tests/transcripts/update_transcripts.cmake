file(GLOB transcripts ${DIR}/*.txt)
foreach(transcript ${transcripts})
    execute_process(COMMAND ${RUNNER} ${CLI} ${transcript} ${GAMES} --update)
endforeach()

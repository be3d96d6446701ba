// The product's own texts, shown by the about box and the info window.
#pragma once

namespace dovapack {

inline constexpr char kProductName[] = "Tarvel DOVA pack";
inline constexpr char kApplicationTitle[] = "Tarvel DOVApack";
inline constexpr char kMaker[] = "Tarvel";
inline constexpr char kVersion[] = "0.1";
inline constexpr char kMailAddress[] = "dovapack@example.org";
inline constexpr char kWebAddress[] = "www.example.org";

}  // namespace dovapack

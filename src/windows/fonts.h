// The forms were designed with Windows fonts. Where one is missing, the closest
// installed family of its kind stands in (Liberation has the same metrics as Arial and
// Times New Roman; MS Sans Serif is closest to Arial among the free families).
#pragma once

#include <QFont>
#include <QString>

namespace dovapack {

inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kTimesNewRoman = QStringLiteral("Times New Roman");
inline const QString kArial = QStringLiteral("Arial");

// The installed family that best replaces `designed`; the name itself when it is
// installed or when no stand-in is known.
QString ClosestFamily(const QString& designed);

// A font as a form sets it: characters `pixelSize` pixels high.
QFont DesignFont(const QString& designed, int pixelSize, bool bold = false, bool italic = false);
// A font given in points, as table buttons set theirs.
QFont DesignFontPoints(const QString& designed, int pointSize, bool bold = false);

}  // namespace dovapack

#pragma once

#include <QString>

// Names the main window shares with the frame program and the product family.
namespace shell {

inline const QString programTitle = QStringLiteral("SONDRU");
inline const QString productName = QStringLiteral("Sondrumex");
inline const QString frameProgram = QStringLiteral("TERRAVIO");
inline const QString errorPrefix = QStringLiteral("VB-Error: ");

inline const QString settingsApplication = QStringLiteral("TERRAVIO");
inline const QString settingsSection = QStringLiteral("Extras");
inline const QString settingsKey = QStringLiteral("Datenbankpfad");

} // namespace shell

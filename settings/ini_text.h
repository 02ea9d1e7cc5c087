#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace lumivik {

// Texts by "Section/Key", as the settings file holds them.
using IniValues = QMap<QString, QString>;

// The settings file's format: INI with every value plain text.
//
// Sections and keys are percent-encoded ("Current%20Color"); a value is written as it is, with
// \\, \n, \r, \t and \0 escaped, and in double quotes when it has blanks at its ends or begins
// with a quote. Reading takes any bytes: lines that are neither a section, a key=value pair, a
// comment (; or #) nor blank are passed over, so a damaged file still gives what it holds.
IniValues ParseIni(const QByteArray& content);
QByteArray FormatIni(const IniValues& values);

} // namespace lumivik

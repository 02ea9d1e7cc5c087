#pragma once

#include <QByteArray>
#include <QString>

namespace lumivik {

// A file named on the command line, read whole: only a regular file (or a link to one) of at
// most 1 MiB, as for the settings file, so that a FIFO cannot hang the program nor a device
// fill its memory.
struct InputFile {
    QByteArray content;
    QString problem; // empty when read
};

InputFile ReadInputFile(const QString& fileName);

} // namespace lumivik

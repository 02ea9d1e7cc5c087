/*
 * Turns a map of settings into INI text and back. FormatIni passes names through EncodeName and
 * values through EncodeValue, and ParseIni undoes this with DecodeName and DecodeValue, so a
 * change to one side needs its match on the other. Parsing goes line by line, carries the current
 * section along and reports no errors.
 */
#include "settings/ini_text.h"

namespace lumivik {

namespace {

// Percent-encoding turns =, [, ], ;, # and / within a name into %XX, so none of them can be
// mistaken for the file's own marks: a=b is written as a%3Db.
QByteArray EncodeName(const QString& name) {
    return name.toUtf8().toPercentEncoding();
}

QString DecodeName(const QByteArray& encoded) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded.trimmed()));
}

QByteArray EncodeValue(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // Reading trims the blanks around a value; quotes keep those that belong to it.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    // A text that starts with a quote is wrapped too, or DecodeValue could strip quotes that
    // belong to it: "a" is stored as "\"a\"".
    const bool quoted =
        !utf8.isEmpty() && (blank(utf8.front()) || blank(utf8.back()) || utf8.front() == '"');
    // One search per character, through the library's fast scan: values can be megabytes.
    const bool special = utf8.contains('\\') || utf8.contains('\n') || utf8.contains('\r') ||
                         utf8.contains('\t') || utf8.contains('\0') || utf8.contains('"');
    if (!quoted && !special)
        return utf8;
    QByteArray out;
    out.reserve(utf8.size() + 2);
    if (quoted)
        out += '"';
    for (const char c : utf8) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\0':
            out += "\\0";
            break;
        case '"':
            // An inner quote needs its backslash only between outer quotes; say "hi" is written
            // unchanged.
            out += quoted ? QByteArray("\\\"") : QByteArray("\"");
            break;
        default:
            out += c;
        }
    }
    if (quoted)
        out += '"';
    return out;
}

QString DecodeValue(QByteArray raw) {
    raw = raw.trimmed();
    // A lone quote is kept: without the size test it would count as both the opening and the
    // closing one.
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"')
        raw = raw.mid(1, raw.size() - 2);
    if (!raw.contains('\\'))
        return QString::fromUtf8(raw);
    QByteArray out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        // One pass from the left keeps the pairs apart: C:\\new gives C:\new, where replacing each
        // \n first would produce a line break.
        switch (const char next = raw[++i]) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case '0':
            out += '\0';
            break;
        default: // \\ and \" stand for themselves, and so does an unknown escape
            out += next;
        }
    }
    return QString::fromUtf8(out);
}

} // namespace

IniValues ParseIni(const QByteArray& content) {
    IniValues values;
    QString section;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        const QByteArray line = content.mid(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const qsizetype close = line.indexOf(']');
            // A header without ] leaves the previous section in force, and [] leads back to keys
            // without a section.
            if (close > 0)
                section = DecodeName(line.mid(1, close - 1));
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QString key = DecodeName(line.left(equals));
        if (key.isEmpty())
            continue;
        // A repeated key replaces the earlier value, so the last line wins.
        values.insert(section.isEmpty() ? key : section + QLatin1Char('/') + key,
                      DecodeValue(line.mid(equals + 1)));
    }
    return values;
}

QByteArray FormatIni(const IniValues& values) {
    QByteArray out;
    // Keys without a section come first. The keys of one section follow one another in the
    // map's order, since they all begin with "Section/".
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!it.key().contains(QLatin1Char('/')))
            out += EncodeName(it.key()) + '=' + EncodeValue(it.value()) + '\n';
    }
    QStringView section;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QStringView key(it.key());
        // Only the first slash splits: S/a/b becomes the key a%2Fb under [S], which ParseIni joins
        // to S/a/b again.
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        if (slash < 0)
            continue;
        // The null test matters for a key that starts with a slash: its empty section compares
        // equal to the initial null view and would otherwise get no header.
        if (section.isNull() || key.left(slash) != section) {
            section = key.left(slash);
            if (!out.isEmpty())
                out += '\n';
            out += '[' + EncodeName(section.toString()) + "]\n";
        }
        out += EncodeName(key.mid(slash + 1).toString()) + '=' + EncodeValue(it.value()) + '\n';
    }
    return out;
}

} // namespace lumivik

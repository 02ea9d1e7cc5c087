/*
 * Checks how QuotedText turns arbitrary bytes into one quoted line: control characters, quotes and
 * backslashes are escaped, and text over forty characters is cut with its full count appended. The
 * _data slot fills a table and Qt Test runs the slot of the same name once per row, so a new case
 * needs only a new row.
 */
#include <QTest>

#include "colour/errors.h"

using namespace lumivik;

class TestErrors : public QObject {
    Q_OBJECT

private slots:
    void quotedTextIsOneShortLine_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("quoted");
        const QByteArray forty(40, 'F');
        QTest::newRow("plain") << QByteArray("FFFFFFFF") << QByteArray("\"FFFFFFFF\"");
        QTest::newRow("empty") << QByteArray() << QByteArray("\"\"");
        QTest::newRow("escape sequence")
            << QByteArray("\x1b[2J#4C") << QByteArray("\"\\x1b[2J#4C\"");
        QTest::newRow("line ends") << QByteArray("a\r\nb") << QByteArray("\"a\\r\\nb\"");
        // The explicit length 4 keeps the NUL and the z behind it; without it the text would end
        // at the NUL.
        QTest::newRow("tab, DEL and NUL")
            << QByteArray("\t\x7f\0z", 4) << QByteArray("\"\\t\\x7f\\x00z\"");
        QTest::newRow("quote and backslash")
            << QByteArray("say \"\\\"") << QByteArray("\"say \\\"\\\\\\\"\"");
        // The literal is split because a hex escape swallows the hex digits after it, here the 3
        // and the 1.
        QTest::newRow("C1 control CSI") << QByteArray("\xc2\x9b"
                                                      "31m")
                                        << QByteArray("\"\\u009b31m\"");
        QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8"
                                                      "b")
                                        << QByteArray("\"a\\u2028b\"");
        QTest::newRow("Swedish letters pass")
            << QByteArray("Qb färg(15)") << QByteArray("\"Qb färg(15)\"");
        QTest::newRow("byte outside UTF-8") << QByteArray("F\xff") << QByteArray("\"F\\xff\"");
        QTest::newRow("forty characters whole") << forty << "\"" + forty + "\"";
        QTest::newRow("forty-one cut") << forty + "E"
                                       << "\"" + forty + "…\" (41 characters)";
        QTest::newRow("a megabyte cut")
            << QByteArray(1 << 20, 'A') << "\"" + QByteArray(40, 'A') + "…\" (1048576 characters)";
        // "å" takes two bytes in UTF-8, so 41 of them are 82 bytes but must count as 41.
        QTest::newRow("letters, not bytes, counted")
            << QByteArray("å").repeated(41)
            << "\"" + QByteArray("å").repeated(40) + "…\" (41 characters)";
        // The limit applies before escaping: forty line feeds become eighty visible characters and
        // are still not cut.
        QTest::newRow("escaped characters count once")
            << QByteArray("\n").repeated(41)
            << "\"" + QByteArray("\\n").repeated(40) + "…\" (41 characters)";
    }
    void quotedTextIsOneShortLine() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, quoted);
        QCOMPARE(QByteArray::fromStdString(QuotedText(text.toStdString())), quoted);
    }
};

QTEST_MAIN(TestErrors)
#include "tst_errors.moc"

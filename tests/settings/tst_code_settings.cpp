// The copy option and digit count as read outside the window: the window's loading rules over
// the four option keys, and nothing written.
#include <QCoreApplication>
#include <QTest>

#include "settings/code_settings.h"
#include "settings/doubles/fake_settings_store.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

// Lets the test table carry the optional through addColumn and QFETCH.
Q_DECLARE_METATYPE(std::optional<CodeFormat>)

class TestCodeSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"Lumivik"_s); }

    // Each row lists its four texts in the order of the keys array in theCopiedCode(), so the two
    // must be changed together.
    void theCopiedCode_data() {
        QTest::addColumn<QStringList>("stored"); // Decimal, Hexadecimal, Html, VB; "" missing
        QTest::addColumn<std::optional<CodeFormat>>("copied");
        QTest::newRow("first run: Hex")
            << QStringList{u""_s, u""_s, u""_s, u""_s} << std::optional(CodeFormat::Hex);
        QTest::newRow("Long") << QStringList{u"True"_s, u"False"_s, u"False"_s, u"False"_s}
                              << std::optional(CodeFormat::Long);
        QTest::newRow("Html") << QStringList{u"False"_s, u"False"_s, u"True"_s, u"False"_s}
                              << std::optional(CodeFormat::Html);
        // The options exclude each other and the later key wins: Html's True selects Html, then
        // VB's True replaces it.
        QTest::newRow("Html and VB both: VB, loaded last")
            << QStringList{u"False"_s, u"False"_s, u"True"_s, u"True"_s}
            << std::optional(CodeFormat::VB);
        // Four stored False values leave an empty optional. Hex is the default for a missing key,
        // not a fallback when nothing is selected.
        QTest::newRow("all False: none, the design's Html cleared")
            << QStringList{u"False"_s, u"False"_s, u"False"_s, u"False"_s}
            << std::optional<CodeFormat>();
        // Decimal's True selects Long; the False of Hexadecimal and of Html then leaves that
        // selection standing, and the missing VB does not change it either.
        QTest::newRow("a False after a True clears only its own")
            << QStringList{u"True"_s, u"False"_s, u"False"_s, u""_s}
            << std::optional(CodeFormat::Long);
        // The text "yes" is read as if the key were missing, and Hexadecimal then counts as True,
        // so Hex is selected although the other three are False.
        QTest::newRow("no Boolean counts as the default: Hex")
            << QStringList{u"False"_s, u"yes"_s, u"False"_s, u"False"_s}
            << std::optional(CodeFormat::Hex);
    }
    void theCopiedCode() {
        QFETCH(QStringList, stored);
        QFETCH(std::optional<CodeFormat>, copied);
        FakeSettingsStore store;
        const QString keys[] = {u"Decimal"_s, u"Hexadecimal"_s, u"Html"_s, u"VB"_s};
        for (int i = 0; i < 4; ++i) {
            // An empty entry is not stored at all, so the reader meets an absent key rather than
            // an empty value.
            if (!stored[i].isEmpty())
                store.Store(u"ColorSettings"_s, keys[i], stored[i]);
        }
        QCOMPARE(ReadCodeSettings(store).copied, copied);
        // Reading must not write the defaults back, even on a first run where all four keys are
        // absent.
        QCOMPARE(store.saves, 0);
    }

    // The stored text need not be a clean number: "3abc" gives 3 from its leading digit, and "0"
    // is raised to 1.
    void theDigitCount_data() {
        QTest::addColumn<QString>("stored"); // "-" missing
        QTest::addColumn<double>("count");
        QTest::newRow("missing: 6") << u"-"_s << 6.0;
        QTest::newRow("8") << u"8"_s << 8.0;
        QTest::newRow("zero made 1") << u"0"_s << 1.0;
        QTest::newRow("leading number of a text") << u"3abc"_s << 3.0;
    }
    void theDigitCount() {
        QFETCH(QString, stored);
        QFETCH(double, count);
        FakeSettingsStore store;
        // The marker row stores nothing, which is how the default of 6 is reached.
        if (stored != u"-"_s)
            store.Store(u"ColorSettings"_s, u"Number of Characters"_s, stored);
        QCOMPARE(ReadCodeSettings(store).digitCount, count);
    }
};

QTEST_GUILESS_MAIN(TestCodeSettings)
#include "tst_code_settings.moc"

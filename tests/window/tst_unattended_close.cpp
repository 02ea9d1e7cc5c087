// A close with nobody to ask (a signal, the session ending): a refused save is waited out for a
// few seconds of real time before it is given up.
#include <algorithm>

#include <QElapsedTimer>

#include "window_fixture.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

class TestUnattendedClose : public QObject {
    Q_OBJECT

private slots:
    // With nobody to ask, a refused save is tried again for about three seconds, as another
    // copy that is saving may take that long: one that goes through meanwhile saves it all, one
    // that never does is reported once, saying it was given up. A question already open ends.
    void aCloseWithNobodyToAskKeepsTryingForAWhile_data() {
        QTest::addColumn<bool>("whileAsking");
        QTest::addColumn<int>("refusals"); // -1: every time
        QTest::newRow("a signal, refused every time") << false << -1;
        QTest::newRow("a signal, refused three times") << false << 3;
        QTest::newRow("a signal while the question is open, refused every time") << true << -1;
        QTest::newRow("a signal while the question is open, refused twice more") << true << 3;
    }
    void aCloseWithNobodyToAskKeepsTryingForAWhile() {
        QFETCH(bool, whileAsking);
        QFETCH(int, refusals);
        WindowFixture f;
        f.Open();
        f.platform.settings.refuse = refusals < 0;
        f.platform.settings.refusals = std::max(refusals, 0);
        f.platform.questions.scripted = {0, 0, 0};
        QElapsedTimer timer;
        timer.start();
        if (whileAsking) {
            f.platform.questions.onAsk = [&] { f.window->CloseUnattended(); };
            f.window->AsForm().Window()->close();
        } else {
            f.window->CloseUnattended();
        }
        const qint64 elapsed = timer.elapsed();
        QVERIFY(!f.window->AsForm().Window()->isVisible());
        QCOMPARE(int(f.platform.questions.asked.size()), whileAsking ? 1 : 0);
        QCOMPARE(f.platform.clipboardKeeper.keeps, 1);
        if (refusals >= 0) {
            QCOMPARE(f.platform.settings.saves, refusals + 1);
            QCOMPARE(f.platform.settings.Writes().size(), 22);
            QCOMPARE(f.untrapped, QStringList());
            QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
        } else {
            QVERIFY(f.platform.settings.saves > 2);
            QCOMPARE(f.platform.settings.Writes(), QStringList());
            QCOMPARE(f.untrapped.size(), 1);
            QVERIFY2(f.untrapped.front().contains(u"refused"_s) &&
                         f.untrapped.front().contains(u"given up after 3 s of trying"_s),
                     qPrintable(f.untrapped.front()));
            QVERIFY2(elapsed >= 3000 && elapsed < 5000, qPrintable(QString::number(elapsed)));
        }
    }
};

QTEST_MAIN(TestUnattendedClose)
#include "tst_unattended_close.moc"

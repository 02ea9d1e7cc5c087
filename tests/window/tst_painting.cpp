// What one event repaints: only the controls whose look it changed. No frame is repainted
// beneath a control that paints itself, and so neither are the captions lying on that part of
// the frame; a write that changes nothing repaints nothing.
#include <QApplication>
#include <QSet>

#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "window_fixture.h"

using namespace lumivik;

namespace {

using Names = QSet<QString>;

// Collects the names of the widgets of the window that paint.
class PaintLog : public QObject {
public:
    PaintLog() { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted.insert(watched->objectName().isEmpty()
                               ? QString::fromLatin1(watched->metaObject()->className())
                               : watched->objectName());
        return false;
    }
    Names painted;
};

// What a red step shows anew: the slider, its swatch and number, the two current-colour areas,
// and the codes and converter fields whose text holds the red channel.
const Names RedStep{
    QStringLiteral("sldRed"),       QStringLiteral("lblR"),         QStringLiteral("lblR1"),
    QStringLiteral("picCurColor"),  QStringLiteral("lblRp"),        QStringLiteral("txtHexValue"),
    QStringLiteral("txtHtmlValue"), QStringLiteral("txtLongValue"), QStringLiteral("txtVbValue"),
    QStringLiteral("decRed"),       QStringLiteral("hexRed"),       QStringLiteral("decColor")};

QStringList Sorted(const Names& names) {
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

} // namespace

class TestPainting : public QObject {
    Q_OBJECT

    WindowFixture f;

    // Lets every repaint that is due happen: a widget asks for one with a posted update request.
    static void Settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void ClickRightArrow() {
        QWidget* bar = f.WidgetOf("sldRed");
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    }

private slots:
    void init() {
        f.Open();
        QVERIFY(QTest::qWaitForWindowExposed(f.window->AsForm().Window()));
        // The first click gives the slider the focus, which repaints more.
        ClickRightArrow();
        Settle();
    }

    void aSliderStepRepaintsWhatItChanged_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("a click on the right arrow") << 0;
        QTest::newRow("the right arrow key") << 1;
        QTest::newRow("a write from code") << 2;
    }
    void aSliderStepRepaintsWhatItChanged() {
        QFETCH(int, how);
        auto* red = f.Get<ScrollBar>("sldRed");
        const int before = red->Value();
        PaintLog log;
        if (how == 0)
            ClickRightArrow();
        else if (how == 1)
            QTest::keyClick(red->Widget(), Qt::Key_Right);
        else
            red->SetValue(before + 1);
        Settle();
        QCOMPARE(red->Value(), before + 1);
        QTRY_COMPARE(Sorted(log.painted), Sorted(RedStep));
    }

    void aWriteThatChangesNothingRepaintsNothing() {
        PaintLog log;
        auto* red = f.Get<ScrollBar>("sldRed");
        red->SetValue(red->Value());
        auto* decRed = f.Get<TextField>("decRed");
        decRed->SetText(decRed->Text());
        f.Get<Label>("Label12")->SetCaption(f.Get<Label>("Label12")->Caption());
        f.Get<PictureBox>("picCurColor")
            ->SetBackColour(f.Get<PictureBox>("picCurColor")->BackColour());
        Settle();
        QCOMPARE(Sorted(log.painted), QStringList());
    }
};

QTEST_MAIN(TestPainting)
#include "tst_painting.moc"

#pragma once

#include <memory>

#include <QLocale>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "platform/doubles/caught_reports.h"
#include "platform/doubles/fake_platform.h"
#include "toolkit/form.h"
#include "toolkit/scroll_bar.h"
#include "window/frm_rgb.h"

namespace lumivik {

// The offscreen platform has no pointer to grab and cannot raise the magnifier, and says so on
// every pick; the tests of the pick keep those notices out of their output.
inline void QuietOffscreenPickNotices() {
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != QLatin1String("This plugin does not support grabbing the mouse") &&
                message != QLatin1String("This plugin does not support raise()"))
                previous(type, context, message);
        });
}

// A fresh window on fake desktop services, opened as the program opens it, with the lines that
// the program reports (untrapped errors among them) collected instead of printed.
struct WindowFixture {
    CaughtReports reports;
    QStringList& untrapped = reports.lines;
    FakePlatform platform;
    std::unique_ptr<frmRGB> window;

    WindowFixture() { QLocale::setDefault(QLocale::c()); }

    void Open() {
        window.reset();
        platform = FakePlatform();
        Reopen();
    }

    // Opens a new window on the services as they are now: what an earlier window saved in the
    // settings store, or draws that a test scripted.
    void Reopen() {
        window.reset();
        untrapped.clear();
        reports.Listen();
        window = std::make_unique<frmRGB>(platform.Services());
        window->Open();
        QVERIFY(QTest::qWaitForWindowActive(window->AsForm().Window()));
    }

    template <typename T> T* Get(const char* name) const {
        T* control = window->AsForm().Get<T>(QString::fromUtf8(name));
        Q_ASSERT(control);
        return control;
    }

    // Moves the sliders as a user would drag them, one after the other.
    void SetSliders(int red, int green, int blue) const {
        Get<ScrollBar>("sldRed")->SetValue(red);
        Get<ScrollBar>("sldGreen")->SetValue(green);
        Get<ScrollBar>("sldBlue")->SetValue(blue);
    }
    void SetSliders(PackedColour colour) const {
        const Channels channels = ChannelBytes(colour);
        SetSliders(channels.red, channels.green, channels.blue);
    }

    QWidget* WidgetOf(const char* name) const {
        Control* control = window->AsForm().Find(QString::fromUtf8(name));
        Q_ASSERT(control);
        return control->Widget();
    }

    const QString& ActiveName() const {
        static const QString none;
        const Control* active = window->AsForm().ActiveControl();
        return active ? active->Name() : none;
    }
};

} // namespace lumivik

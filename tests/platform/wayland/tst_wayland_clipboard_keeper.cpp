// The Wayland keeper against a stand-in compositor that offers the globals a test names, with a
// stand-in wl-copy on the PATH that writes down how it was started.
#include <string>
#include <thread>

#include <wayland-client.h>
#include <wayland-server.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/doubles/caught_reports.h"
#include "platform/wayland/wayland_clipboard_keeper.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

// Globals by name only: nobody binds them here.
constexpr wl_interface WlrDataControl{"zwlr_data_control_manager_v1", 2, 0, nullptr, 0, nullptr};
constexpr wl_interface ExtDataControl{"ext_data_control_manager_v1", 1, 0, nullptr, 0, nullptr};
constexpr wl_interface Seat{"wl_seat", 7, 0, nullptr, 0, nullptr};

// wl_global_create takes a bind callback; this one can stay empty because the tests only have the
// globals announced, and no client binds them.
void BindNothing(wl_client*, void*, std::uint32_t, std::uint32_t) {}

// A compositor in a thread, and this test's connection to it.
class StandInCompositor {
public:
    explicit StandInCompositor(const QList<const wl_interface*>& globals)
        : server_(wl_display_create()) {
        for (const wl_interface* global : globals)
            wl_global_create(server_, global, global->version, nullptr, BindNothing);
        const char* socket = wl_display_add_socket_auto(server_);
        thread_ = std::thread([this] { wl_display_run(server_); });
        client_ = socket ? wl_display_connect(socket) : nullptr;
        // An answer shows the loop running: wl_display_run would forget a terminate before it.
        if (client_)
            wl_display_roundtrip(client_);
    }
    ~StandInCompositor() {
        if (client_)
            wl_display_disconnect(client_);
        wl_display_terminate(server_);
        thread_.join();
        wl_display_destroy(server_);
    }
    StandInCompositor(const StandInCompositor&) = delete;
    StandInCompositor& operator=(const StandInCompositor&) = delete;

    // Still owned by the compositor; a keeper that uses it has to end first, as one declared after
    // the compositor does.
    wl_display* Connection() const { return client_; }

private:
    wl_display* server_;
    wl_display* client_ = nullptr;
    std::thread thread_;
};

} // namespace

class TestWaylandClipboardKeeper : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every data row. PATH is narrowed to bin_ alone, so a wl-copy
    // installed on the machine is never found, and the old value is saved first for cleanup().
    void init() {
        QVERIFY(runtime_.isValid() && bin_.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        path_ = qgetenv("PATH");
        qputenv("PATH", bin_.path().toLocal8Bit());
        reports_.Listen();
        reports_.lines.clear();
    }
    // The folders live as long as the test object, so the files go after each row: an input left
    // over would pass for a started wl-copy in the next one.
    void cleanup() {
        qputenv("PATH", path_);
        QFile::remove(bin_.filePath(u"wl-copy"_s));
        QFile::remove(bin_.filePath(u"arguments"_s));
        QFile::remove(bin_.filePath(u"input"_s));
    }

    void handsTheTextToWlCopyOnlyWhereTheCompositorOffersDataControl_data() {
        QTest::addColumn<QList<const wl_interface*>>("globals");
        QTest::addColumn<bool>("started");
        QTest::newRow("wlroots data control") << QList{&Seat, &WlrDataControl} << true;
        QTest::newRow("ext data control") << QList{&ExtDataControl, &Seat} << true;
        QTest::newRow("both") << QList{&WlrDataControl, &ExtDataControl} << true;
        QTest::newRow("no data control, as on GNOME") << QList{&Seat} << false;
    }
    // Where nothing is to be started, no wl-copy is on the PATH: a start tried would be
    // reported as a missing wl-copy before Keep returns.
    void handsTheTextToWlCopyOnlyWhereTheCompositorOffersDataControl() {
        QFETCH(QList<const wl_interface*>, globals);
        QFETCH(bool, started);
        if (started)
            InstallWlCopy();
        StandInCompositor compositor(globals);
        QVERIFY(compositor.Connection());
        WaylandClipboardKeeper keeper(compositor.Connection());
        keeper.Keep("#C80000 Grön");
        if (!started) {
            QCOMPARE(reports_.lines, QStringList());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bin_.filePath(u"input"_s)), 5000);
        // The text only on its standard input, never on its command line.
        QCOMPARE(Read(u"arguments"_s), "--type\ntext/plain;charset=utf-8\n"_ba);
        QCOMPARE(Read(u"input"_s), "#C80000 Grön"_ba);
        QCOMPARE(reports_.lines, QStringList());
    }

    void anEmptyTextStartsNothing() {
        StandInCompositor compositor({&WlrDataControl});
        WaylandClipboardKeeper(compositor.Connection()).Keep({});
        QCOMPARE(reports_.lines, QStringList());
    }

    // InstallWlCopy() is left out on purpose: PATH then names an empty folder. The report is
    // expected by the time Keep() returns, without waiting.
    void aMissingWlCopyIsOneReportedLine() {
        StandInCompositor compositor({&WlrDataControl});
        WaylandClipboardKeeper(compositor.Connection()).Keep("#C80000");
        QCOMPARE(reports_.lines.size(), 1);
        QVERIFY2(reports_.lines.first().contains(u"wl-copy is not installed"),
                 qPrintable(reports_.lines.first()));
    }

private:
    // A wl-copy that writes down its arguments and its input, the input last and whole. The
    // PATH holds it alone.
    void InstallWlCopy() {
        QFile script(bin_.filePath(u"wl-copy"_s));
        QVERIFY(script.open(QIODevice::WriteOnly));
        const QByteArray folder = bin_.path().toLocal8Bit();
        // cat and mv are named by full path because PATH does not lead to them. Each argument gets
        // a line of its own, so "--type" and its value become two lines.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >'" + folder + "/arguments'\n/bin/cat >'" +
                     folder + "/input.part'\n/bin/mv '" + folder + "/input.part' '" + folder +
                     "/input'\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A file that cannot be opened reads as empty, which then fails the comparison with the
    // expected bytes.
    QByteArray Read(const QString& name) {
        QFile file(bin_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir runtime_;
    QTemporaryDir bin_;
    QByteArray path_;
    CaughtReports reports_;
};

QTEST_GUILESS_MAIN(TestWaylandClipboardKeeper)
#include "tst_wayland_clipboard_keeper.moc"

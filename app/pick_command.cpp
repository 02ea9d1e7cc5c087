/*
 * Picks one colour without the main window, prints its code and copies it if the command says so.
 * Pick prefers the desktop's own picker, then the input grab, and fails when the platform offers
 * neither. Each route waits in a local QEventLoop until a callback has filled in a PickOutcome and
 * quit the loop. RunPick then turns that outcome into a message or a code, and into the exit
 * status.
 */
#include "app/pick_command.h"

#include <cstdio>
#include <string>

#include <QEventLoop>
#include <QTimer>

#include "app/pick_grab_window.h"
#include "app/pick_outcome.h"
#include "pick/screen_pick.h"
#include "platform/clipboard.h"
#include "platform/clipboard_keeper.h"
#include "platform/desktop_colour_picker.h"
#include "platform/input_grab.h"
#include "platform/reports.h"
#include "platform/system_colours.h"
#include "settings/code_settings.h"
#include "settings/settings_store.h"

namespace lumivik {

namespace {

constexpr int TickMilliseconds = 10;

PickOutcome Failed(const QString& why) {
    return {.end = PickOutcome::End::Failed, .colour = -1, .failure = why};
}

// The desktop's picker over no window of ours; its answer comes from the event loop.
PickOutcome PickWithDesktop(DesktopColourPicker& picker) {
    PickOutcome outcome;
    QEventLoop loop;
    // The callback refers to outcome and loop on this stack frame, so the function must not return
    // before the answer has come.
    picker.Pick(nullptr, [&outcome, &loop](const DesktopPick& pick) {
        outcome = OutcomeOf(pick);
        loop.quit();
    });
    loop.exec();
    return outcome;
}

// The grab comes first, before anything the pick can do without: the magnifier and its fonts
// follow it.
PickOutcome PickFromScreen(const Platform& platform) {
    PickGrabWindow window;
    window.show();
    // An empty string means the grab is held; other text is the reason it was refused and becomes
    // the failure that RunPick reports.
    if (const QString refused = platform.inputGrab->Grab(window); !refused.isEmpty())
        return Failed(refused);
    ScreenPick pick(*platform.screen, platform.pointer, nullptr, [](PackedColour) {});
    PickOutcome outcome;
    QEventLoop loop;
    // Further presses or keys may be delivered before the loop has stopped. This flag lets only
    // the first decision set the outcome, finish the pick and release the grab.
    bool over = false;
    const auto end = [&](ScreenPick::Aim how) {
        if (over)
            return;
        over = true;
        const PackedColour colour = how == ScreenPick::Aim::Take ? pick.spy_color() : -1;
        if (how != ScreenPick::Aim::Take)
            outcome = {.end = PickOutcome::End::Cancelled, .colour = -1, .failure = {}};
        else if (colour == InvalidColour)
            outcome = Failed(QStringLiteral("the pixel under the pointer cannot be read"));
        else
            outcome = {.end = PickOutcome::End::Picked, .colour = colour, .failure = {}};
        pick.Finish();
        platform.inputGrab->Release();
        loop.quit();
    };
    window.onPress = [&end](Qt::MouseButton button) {
        // Each button but the right one takes the pixel, the middle one included.
        end(button == Qt::RightButton ? ScreenPick::Aim::Cancel : ScreenPick::Aim::Take);
    };
    window.onKey = [&end, &pick](int keyCode, Qt::KeyboardModifiers shift) {
        // Key() sees each key first, and only Take or Cancel ends the pick; with another aim it
        // goes on.
        const ScreenPick::Aim aim = pick.Key(keyCode, shift);
        if (aim == ScreenPick::Aim::Take || aim == ScreenPick::Aim::Cancel)
            end(aim);
    };
    // Declared after pick and so destroyed before it, because the timeout handler holds a
    // reference to pick.
    QTimer ticks;
    ticks.setInterval(TickMilliseconds);
    QObject::connect(&ticks, &QTimer::timeout, &ticks, [&pick] { pick.Tick(); });
    pick.Begin();
    // Updates the pick at once; the timer's first tick comes only after its 10 ms interval.
    pick.Tick();
    ticks.start();
    loop.exec();
    return outcome;
}

PickOutcome Pick(const Platform& platform) {
    if (platform.desktopPicker)
        return PickWithDesktop(*platform.desktopPicker);
    if (platform.inputGrab)
        return PickFromScreen(platform);
    return Failed(QStringLiteral("this desktop lets no program pick from its screen"));
}

} // namespace

int RunPick(const Command& command, const Platform& platform) {
    const PickOutcome outcome = Pick(platform);
    if (outcome.end == PickOutcome::End::Failed)
        qCCritical(Reports).noquote() << QStringLiteral("no colour picked: ") + outcome.failure;
    // A cancelled pick leaves without a message and a failed one has just had its line. The
    // settings are read only for a picked colour.
    if (outcome.end != PickOutcome::End::Picked)
        return outcome.ExitStatus();
    const CodeSettings settings = ReadCodeSettings(platform.settings);
    for (const QString& note : platform.settings.TakeNotes())
        qCWarning(Reports).noquote() << note;
    const CodedColour coded{.colour = outcome.colour,
                            .systemConstant =
                                SysColorConstant(outcome.colour, platform.systemColours),
                            .digitCount = settings.digitCount};
    const QString code =
        QString::fromStdString(CodeText(PickCodeFormat(command.format, settings.copied), coded));
    std::fputs((code + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    if (command.copy) {
        // KeepAfterExit() is called only once the clipboard has accepted the text. A refused copy
        // gives a warning and does not change the exit status.
        if (platform.clipboard.SetText(code))
            platform.clipboardKeeper.KeepAfterExit();
        else
            qCWarning(Reports, "the code could not be copied: another program holds the clipboard");
    }
    return outcome.ExitStatus();
}

} // namespace lumivik

/*
 * Maps the end of a pick to an exit status, the desktop's answer to an outcome, and two optional
 * formats to one.
 */
#include "app/pick_outcome.h"

namespace lumivik {

int PickOutcome::ExitStatus() const {
    switch (end) {
    case End::Picked:
        return 0;
    case End::Cancelled:
        return 1;
    case End::Failed:
        break;
    }
    return 2;
}

PickOutcome OutcomeOf(const DesktopPick& pick) {
    // A colour outweighs the cancelled flag, and an answer with neither counts as a failure.
    if (pick.colour)
        return {.end = PickOutcome::End::Picked, .colour = *pick.colour, .failure = {}};
    if (pick.cancelled)
        return {.end = PickOutcome::End::Cancelled, .colour = -1, .failure = {}};
    return {.end = PickOutcome::End::Failed, .colour = -1, .failure = pick.failure};
}

CodeFormat PickCodeFormat(std::optional<CodeFormat> asked, std::optional<CodeFormat> copied) {
    return asked.value_or(copied.value_or(CodeFormat::Hex));
}

} // namespace lumivik

#pragma once

#include <QByteArray>

#include "colour/errors.h"

namespace lumivik::test {

// The name of the error kind that the call raises, or "no error", so that QCOMPARE can show both
// sides when a call fails in the wrong way or not at all.
template <typename Call> QByteArray RaisedError(Call&& call) {
    try {
        call();
    } catch (const RuntimeError& error) {
        return ErrorKindName(error.Kind());
    }
    return "no error";
}

inline QByteArray NameOf(ErrorKind kind) {
    return ErrorKindName(kind);
}

} // namespace lumivik::test

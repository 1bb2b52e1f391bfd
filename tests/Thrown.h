// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <exception>
#include <optional>
#include <typeinfo>

// The failure `call` throws when it is exactly an E; nothing when it returns or
// throws anything else. A type derived from E does not count: a call failure
// (EOleException) where a test expects another automation failure
// (EOleSysError) is a fault. What came instead is logged, for the QVERIFY that
// fails on the empty answer.
template <typename E, typename Call> std::optional<E> thrown(Call&& call) {
    try {
        call();
    } catch (const E& failure) {
        if (typeid(failure) == typeid(E))
            return failure;
        qWarning("thrown: a %s instead: %s", typeid(failure).name(), failure.what());
    } catch (const std::exception& other) {
        qWarning("thrown: a %s instead: %s", typeid(other).name(), other.what());
    } catch (...) {
        qWarning("thrown: a failure that is no std::exception");
    }
    return std::nullopt;
}

#pragma once

#include "store/StoreError.h"

#include <QString>

#include <functional>

namespace lw::test {

// The sentence of the store's refusal that the work meets; empty when it went through.
inline QString refusalOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const store::StoreError &e) {
        return e.sentence();
    }
    return {};
}

} // namespace lw::test

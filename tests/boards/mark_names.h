#pragma once

#include "boards/borrow_marks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test_support {

// A mark sequence as the names of its labels, each group sorted: the order
// inside a group means nothing.
using MarkNames = std::vector<std::vector<std::string>>;

inline MarkNames sorted(MarkNames names)
{
    for (auto &group : names) {
        std::sort(group.begin(), group.end());
    }
    return names;
}

inline MarkNames names_of(const MarkSequence &sequence)
{
    MarkNames names;
    for (const MarkGroup &group : sequence) {
        names.emplace_back();
        for (const Mark &mark : group) {
            names.back().push_back(mark_label_name(mark).toStdString());
        }
    }
    return sorted(std::move(names));
}

} // namespace test_support

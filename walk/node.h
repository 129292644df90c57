// Everything that the unit of a scene node needs.
#pragma once

#include "params/section_flags.h"
#include "pq_setting.h"
#include "tuning/images.h"

#include <initializer_list>

/// Declares the `update` of the node in the namespace `name`, since no unit has a header of its own.
#define PQ_DECLARE_NODE(name)                                                                                          \
    namespace name {                                                                                                   \
    Update update;                                                                                                     \
    }                                                                                                                  \
    static_assert(true, "takes the semicolon")

namespace pq {

struct Child {
    const char* name;
    Update* update;
};

/// Builds a registry from `children` and, for a node that also has shared ones, `shared`. It is out of line so that the
/// map's code is compiled once and not in every unit.
///
/// A name may stand only once in both lists together: otherwise it writes the name and `unit`, the source of the node
/// that registers it, to the standard error and ends the process, when the library is loaded.
ChildRegistry registry(std::initializer_list<Child> children, ChildRegistry shared = {},
                       const char* unit = __builtin_FILE());

namespace quorvanel::qel::k517ral {

// The root node.
Update update;
Diff impl_diff;

/// The root's diff, which decides nothing, under the name by which every routing node shares it.
inline constexpr Diff& empty_diff = impl_diff;

}

}

// What the node units share: the lists that more than one node holds are written once, and named here.
#pragma once

#include "walk/node.h"

namespace pq::quorvanel::qel::k517ral {

/// The sections that a module node, its capture and preview nodes and its standardvideo node all close. Each decides
/// the ones that it has images for and then claims this list, which leaves the rest at the base image.
inline constexpr Section common_sections[] = {0,  1,  3,  4,  5,  15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                              28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 45, 46,
                                              47, 50, 51, 52, 53, 55, 56, 57, 59, 60, 61, 62, 63, 64, 65, 66, 67};

/// The sections that an hdrvivid format node claims.
inline constexpr Section hdrvivid_claims[] = {17, 37};

// Shared children. Each module has nodes of its own behind these lists; see its shared_children.cpp.

namespace m030::capture {
ChildRegistry scene_categories();
ChildRegistry processing_leaves();
}
namespace m030::preview {
ChildRegistry scene_categories();
}
namespace m030::video {
ChildRegistry shared_scenes();
}

namespace m060::capture {
ChildRegistry scene_categories();
ChildRegistry processing_leaves();
}
namespace m060::preview {
ChildRegistry scene_categories();
}
namespace m060::video {
ChildRegistry shared_scenes();
}

}

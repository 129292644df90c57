// The start of a walk through the scene graph.
#pragma once

#include "pq_setting.h"

namespace pq {

/// Resets the block to the base image, unless `keep` is set, and walks `path` from the root. A null block does nothing.
void update_entry(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags, bool keep);

}

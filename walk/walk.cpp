// How a walk runs: down the scene path, then every node's diff on the way back up.
#include "walk/walk.h"

#include "walk/node.h"

#include <cstring>

void pq::update_entry(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags, bool keep)
{
    if (params == nullptr)
        return;
    if (!keep)
        std::memcpy(params->bytes, tuning::base_image, block_size);
    quorvanel::qel::k517ral::update(params, path, key, flags);
}

// NOLINTBEGIN(performance-unnecessary-value-param): the exported name encodes that `diff` is passed by value.
void inner_update(chromatix_params* params, pq::ScenePath& path, std::string& key, pq::SectionFlags& flags,
                  const pq::ChildRegistry& children, std::function<pq::Diff> diff) noexcept
{
    if (path.empty())
        return;
    key += '_';
    key += path.front();
    path.erase(path.begin());

    if (!path.empty()) {
        if (const auto child = children.find(path.front()); child != children.end())
            child->second(params, path, key, flags);
    }
    diff(params, flags);
}
// NOLINTEND(performance-unnecessary-value-param)

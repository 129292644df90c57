// The camera mode "thirdparty" of m060 preview.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m060::preview::thirdparty {

static const ChildRegistry children;

void update(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags)
{
    inner_update(params, path, key, flags, children, empty_diff);
}

}

// The children that several nodes of m030 register. Each exists once, below the parent that its namespace names.
#include "base/scene_graph.h"

namespace pq::quorvanel::qel::k517ral::m030::capture {

namespace standard {
PQ_DECLARE_NODE(realityothers);
PQ_DECLARE_NODE(realityportrait);
PQ_DECLARE_NODE(zothers);
PQ_DECLARE_NODE(zportrait);
}

ChildRegistry scene_categories()
{
    using namespace standard;
    return registry({
        {"realityothers", realityothers::update},
        {"realityportrait", realityportrait::update},
        {"zothers", zothers::update},
        {"zportrait", zportrait::update},
    });
}

namespace standard::realityothers::landscape {
PQ_DECLARE_NODE(airawhdrp);
PQ_DECLARE_NODE(airawhdrpface);
PQ_DECLARE_NODE(airawhdrplite);
PQ_DECLARE_NODE(airawhdrpliteface);
PQ_DECLARE_NODE(airawhdrplitequard);
PQ_DECLARE_NODE(airawhdrplitequardface);
PQ_DECLARE_NODE(airawhdrpquard);
PQ_DECLARE_NODE(airawhdrpquardface);
PQ_DECLARE_NODE(airawpsf);
PQ_DECLARE_NODE(airawpsfface);
PQ_DECLARE_NODE(yuv);
}

ChildRegistry processing_leaves()
{
    using namespace standard::realityothers::landscape;
    return registry({
        {"airawhdrp", airawhdrp::update},
        {"airawhdrpface", airawhdrpface::update},
        {"airawhdrplite", airawhdrplite::update},
        {"airawhdrpliteface", airawhdrpliteface::update},
        {"airawhdrplitequard", airawhdrplitequard::update},
        {"airawhdrplitequardface", airawhdrplitequardface::update},
        {"airawhdrpquard", airawhdrpquard::update},
        {"airawhdrpquardface", airawhdrpquardface::update},
        {"airawpsf", airawpsf::update},
        {"airawpsfface", airawpsfface::update},
        {"yuv", yuv::update},
    });
}

}

namespace pq::quorvanel::qel::k517ral::m030::preview {

namespace standard {
PQ_DECLARE_NODE(realityothers);
PQ_DECLARE_NODE(realityportrait);
PQ_DECLARE_NODE(zothers);
PQ_DECLARE_NODE(zportrait);
}

ChildRegistry scene_categories()
{
    using namespace standard;
    return registry({
        {"realityothers", realityothers::update},
        {"realityportrait", realityportrait::update},
        {"zothers", zothers::update},
        {"zportrait", zportrait::update},
    });
}

}

namespace pq::quorvanel::qel::k517ral::m030::video {

namespace standardvideo::standard {
PQ_DECLARE_NODE(smooth4k);
PQ_DECLARE_NODE(smoothothers);
PQ_DECLARE_NODE(smoothportrait);
PQ_DECLARE_NODE(smoothportrait4k);
PQ_DECLARE_NODE(vivid4k);
PQ_DECLARE_NODE(vividothers);
PQ_DECLARE_NODE(vividportrait);
PQ_DECLARE_NODE(vividportrait4k);
}

ChildRegistry shared_scenes()
{
    using namespace standardvideo::standard;
    return registry({
        {"smooth4k", smooth4k::update},
        {"smoothothers", smoothothers::update},
        {"smoothportrait", smoothportrait::update},
        {"smoothportrait4k", smoothportrait4k::update},
        {"vivid4k", vivid4k::update},
        {"vividothers", vividothers::update},
        {"vividportrait", vividportrait::update},
        {"vividportrait4k", vividportrait4k::update},
    });
}

}

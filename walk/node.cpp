// Builds the child registries when the library is loaded, and stops the load if a registry would hide a child.
#include "walk/node.h"

#include <cstdio>
#include <cstdlib>

pq::ChildRegistry pq::registry(std::initializer_list<Child> children, ChildRegistry shared, const char* unit)
{
    // The hint saves a search for every name of a list that is in alphabetical order.
    for (const auto& [name, update] : children) {
        const std::size_t before = shared.size();
        shared.emplace_hint(shared.end(), name, update);
        if (shared.size() == before) {
            // One of the two would never run. This is a fault of the build, which no test can pass with.
            std::fprintf(stderr, "%s: the child \"%s\" is registered twice\n", unit, name);
            std::abort();
        }
    }
    return shared;
}

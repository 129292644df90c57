// Builds the child registries when the library is loaded.
#include "walk/node.h"

pq::ChildRegistry pq::registry(std::initializer_list<Child> children, ChildRegistry shared)
{
    // The hint saves a search for every name of a list that is in alphabetical order.
    for (const auto& [name, update] : children)
        shared.emplace_hint(shared.end(), name, update);
    return shared;
}

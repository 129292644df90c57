// Builds the child registries when the library is loaded.
#include "walk/node.h"

pq::ChildRegistry pq::registry(std::initializer_list<Child> children, ChildRegistry shared)
{
    for (const auto& [name, update] : children)
        shared.emplace(name, update);
    return shared;
}

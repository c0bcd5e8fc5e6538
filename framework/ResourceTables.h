#pragma once
#include "framework/StringResource.h"
#include <span>

namespace framework {

// The program's resources, as data. The program registers one set; the framework's own
// standard strings are searched after it.
struct ResourceTables {
    std::span<const StringResource> strings;
};

// Registers the program's resources for the life of the process; the last one registered wins.
class ResourceRegistration {
public:
    explicit ResourceRegistration(const ResourceTables& tables);
};

const ResourceTables* GetProgramResources();

} // namespace framework

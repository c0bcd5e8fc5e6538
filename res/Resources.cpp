/*
 * Bundles the resource tables and registers them during static initialization; the bundle must be
 * declared before its registration.
 */
#include "res/ResourceData.h"

namespace {

const framework::ResourceTables resources{stringTable, menuTable,   acceleratorTable,
                                          iconTable,   dialogTable, &versionInfo};

const framework::ResourceRegistration registration(resources);

} // namespace

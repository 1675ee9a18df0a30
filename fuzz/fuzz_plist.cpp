// Bytes through the property-list reader, as a bundled list could hold them.

#include "FuzzSupport.h"

#include "Base/PlistReader.h"
#include "Home/Core/DashboardOptionsModel.h"
#include "Home/Core/SideMenuOptionsModel.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString error;
    const auto value = PlistReader::read(fuzzsupport::bytes(data, size), &error);
    if (value) {
        // The screens read their rows from what the reader gives.
        DashboardOptionsModel::listFromPlist(*value);
        SideMenuOptionsModel::listFromPlist(*value);
    }
    return 0;
}

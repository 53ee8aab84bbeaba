#pragma once

#include <string>
#include <vector>

// The bundles one bundle needs open first, in the manifest's order.
struct BundleInfo {
    std::vector<std::string> Dep;
};

/*
 * Joins the tables' folder and a table name with a slash, adding no extension.
 */
#include "core/catalogue/BalanceConfigurator.h"

#include <string>
#include <string_view>

namespace ProjectUtils {

std::string BalanceConfigurator::GetPath(std::string_view resource) {
    std::string path(ResourcesPath);
    path += '/';
    path += resource;
    return path;
}

}  // namespace ProjectUtils

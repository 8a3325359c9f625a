#pragma once

#include <QIcon>

#include <string_view>

// A program's icon in every size drawn for it ("orba", "orba-skrib"), for the
// title and task bars; a null icon for a name that has none.
QIcon programIcon(std::string_view name);

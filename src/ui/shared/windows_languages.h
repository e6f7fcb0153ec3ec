#pragma once

#include <QStringList>
#include <optional>

namespace tavrin::ui {

/**
 * The Windows user's display languages, first the one Windows speaks, as "de-DE": on Windows they alone say which
 * language the interface speaks, as no locale variable does there. Nothing off Windows.
 */
std::optional<QStringList> windowsDisplayLanguages();

}  // namespace tavrin::ui

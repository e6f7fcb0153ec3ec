#pragma once

#include <QLocale>

#include "tavrin/number_text.h"

namespace tavrin::ui {

/**
 * The regional number settings of `locale`: its decimal point, group separator and group sizes. Qt has no
 * public call for the sizes, so they are read off a long integer as the locale writes it:
 * `numberFormatFromLocale(QLocale("hi_IN")).grouping` is {3, 2} (1,23,45,67,89,123).
 */
NumberFormat numberFormatFromLocale(const QLocale& locale);

}  // namespace tavrin::ui

#pragma once

// What a table of controls must hold, each rule a check that the table's static_asserts run as it compiles.
#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "tavrin/experience_tables.h"
#include "ui/main/control_table.h"

namespace tavrin::ui::table_rules {

using Rows = std::span<const ControlRow>;
using Names = std::span<const std::string_view>;

constexpr int countOf(Rows rows, auto&& holds) {
    return static_cast<int>(std::ranges::count_if(rows, holds));
}

constexpr bool namesAreUnique(Rows rows) {
    return std::ranges::all_of(rows, [rows](const ControlRow& row) {
        return countOf(rows, [&row](const ControlRow& other) { return std::string_view(other.name) == row.name; }) == 1;
    });
}

// A framed row follows its frame or another row of the same frame, and is shown with the frame.
constexpr bool framedRowsFollowTheirFrame(Rows rows) {
    const ControlRow* holder = nullptr;
    for (const ControlRow& row : rows) {
        if (!row.inFrame) {
            holder = row.kind == ControlKind::Frame ? &row : nullptr;
        } else if (holder == nullptr || row.panel != holder->panel) {
            return false;
        }
    }
    return true;
}

// A label speaks for a text box or list that the same calculator shows, so that both are built together.
constexpr bool labelsPrecedeTheirControls(Rows rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        if (!row.labelsNext) {
            continue;
        }
        const ControlRow* next = i + 1 < rows.size() ? &rows[i + 1] : nullptr;
        if (row.kind != ControlKind::Label || next == nullptr || next->panel != row.panel ||
            (next->kind != ControlKind::TextBox && next->kind != ControlKind::List)) {
            return false;
        }
    }
    return true;
}

constexpr bool rolesFitTheirKinds(Rows rows) {
    return std::ranges::all_of(
        rows, [](const ControlRow& row) { return row.role == Role::None || row.kind == ruleFor(row.role).kind; });
}

constexpr int playersOf(Rows rows, Role role) {
    return countOf(rows, [role](const ControlRow& row) { return row.role == role; });
}

constexpr bool eachRoleOfItsOwnIsPlayedOnce(Rows rows) {
    for (int each = 0; each <= static_cast<int>(kLastRole); ++each) {
        const auto role = static_cast<Role>(each);
        if (ruleFor(role).count == RoleCount::Once && playersOf(rows, role) != 1) {
            return false;
        }
    }
    return true;
}

constexpr bool eachCategoryHasOneOfItsRoles(Rows rows) {
    for (int each = 0; each <= static_cast<int>(kLastRole); ++each) {
        const auto role = static_cast<Role>(each);
        if (ruleFor(role).count != RoleCount::PerCategory) {
            continue;
        }
        for (int k = 1; k <= kCategoryCount; ++k) {
            if (countOf(rows, [role, k](const ControlRow& row) { return row.role == role && row.category == k; }) !=
                1) {
                return false;
            }
        }
        if (playersOf(rows, role) != kCategoryCount) {  // none without a category
            return false;
        }
    }
    return true;
}

constexpr bool eachCalculatorHasOneOption(Rows rows) {
    for (const ProgramOption shown : {ProgramOption::ByHours, ProgramOption::ByLevel, ProgramOption::Hatching}) {
        if (countOf(rows, [shown](const ControlRow& row) {
                return row.role == Role::ProgramOption && row.selects == shown;
            }) != 1) {
            return false;
        }
    }
    return playersOf(rows, Role::ProgramOption) == static_cast<int>(kProgramOptionCount);
}

// Each control a calculation writes to is one label, so that every update has a label to show it.
constexpr bool resultsWriteControlsOfTheirOwn(Rows rows) {
    const auto results = [rows](Control written) {
        return countOf(rows, [written](const ControlRow& row) { return row.result == written; });
    };
    for (std::size_t control = 0; control < kControlCount; ++control) {
        if (results(static_cast<Control>(control)) != 1) {
            return false;
        }
    }
    return std::ranges::all_of(
        rows, [](const ControlRow& row) { return (row.role == Role::Result) == row.result.has_value(); });
}

constexpr bool holdsTotal(const char* text) {
    return text != nullptr && std::string_view(text).find("%1") != std::string_view::npos;
}

// A text that names its category's total belongs to a category.
constexpr bool totalsHaveTheirCategory(Rows rows) {
    return std::ranges::all_of(rows, [](const ControlRow& row) {
        return ((row.phrase || !holdsTotal(row.text)) && !holdsTotal(row.description)) ||
               (row.category >= 1 && row.category <= kCategoryCount);
    });
}

constexpr int rowsNamed(Rows rows, std::string_view name) {
    return countOf(rows, [name](const ControlRow& row) { return row.name == name; });
}

constexpr bool tabOrderHoldsEachFocusableRowOnce(Rows rows, Names order) {
    return std::ranges::all_of(rows, [order](const ControlRow& row) {
        return std::ranges::count(order, std::string_view(row.name)) == (row.isFocusable() ? 1 : 0);
    });
}

constexpr bool tabOrderNamesOnlyRows(Rows rows, Names order) {
    return std::ranges::all_of(order, [rows](std::string_view name) { return rowsNamed(rows, name) == 1; });
}

constexpr bool tabOrderEndsAtTheSiteLink(Rows rows, Names order) {
    const auto link = std::ranges::find(rows, Role::SiteLink, &ControlRow::role);
    return link != rows.end() && !order.empty() && order.back() == link->name;
}

// Pixel spans, first and last pixel included.
struct Span {
    int first, last;
    constexpr bool meets(Span other) const { return first <= other.last && other.first <= last; }
};

constexpr Span boxSpan(int twips, int lengthTwips) {
    return {twipsToPixels(twips), twipsToPixels(twips) + twipsToPixels(lengthTwips) - 1};
}

// The pixels a line `width` pixels wide covers along one axis, its width centred on the twips.
constexpr Span lineSpan(int fromTwips, int toTwips, int width) {
    return {std::min(twipsToPixels(fromTwips), twipsToPixels(toTwips)) - width / 2,
            std::max(twipsToPixels(fromTwips), twipsToPixels(toTwips)) + width / 2};
}

constexpr bool covers(const ControlRow& row, const TwipsLine& line, int width) {
    return boxSpan(row.rect.left, row.rect.width).meets(lineSpan(line.x1, line.x2, width)) &&
           boxSpan(row.rect.top, row.rect.height).meets(lineSpan(line.y1, line.y2, width));
}

// A control that paints its whole box keeps off the lines drawn under the controls; a framed one stays inside
// its frame.
constexpr bool opaqueControlsLeaveTheLinesWhole(Rows rows, std::span<const TwipsLine> lines, int width) {
    return std::ranges::none_of(rows, [lines, width](const ControlRow& row) {
        return row.isOpaque() && !row.inFrame &&
               std::ranges::any_of(lines, [&row, width](const TwipsLine& line) { return covers(row, line, width); });
    });
}

}  // namespace tavrin::ui::table_rules

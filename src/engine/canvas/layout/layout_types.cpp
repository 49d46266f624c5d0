/*
 * Adds the layout components, their helper types and their enums to the type registry. The names
 * given here are the ones the registry knows them by, independent of the C++ names. A new layout
 * component needs its own Describe and an entry in this function.
 */
#include "engine/canvas/layout/layout_types.h"

#include "engine/canvas/layout/content_size_fitter.h"
#include "engine/canvas/layout/grid_layout_group.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/linear_layout_group.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterLayoutTypes(TypeRegistry& types) {
    // Groups that serve only as bases are listed too, because the concrete groups name them in
    // Extends. Here each such base stands ahead of the types that extend it.
    types.Add<RectOffset>("Engine.RectOffset")
        .Add<LayoutRebuilder>("Engine.LayoutRebuilder")
        .Add<LayoutUtility>("Engine.LayoutUtility")
        .Add<LayoutElement>("Engine.LayoutElement")
        .Add<ContentSizeFitter>("Engine.ContentSizeFitter")
        .Add<LayoutGroup>("Engine.LayoutGroup")
        .Add<HorizontalOrVerticalLayoutGroup>("Engine.HorizontalOrVerticalLayoutGroup")
        .Add<HorizontalLayoutGroup>("Engine.HorizontalLayoutGroup")
        .Add<VerticalLayoutGroup>("Engine.VerticalLayoutGroup")
        .Add<GridLayoutGroup>("Engine.GridLayoutGroup");
    // Every enumerator is paired with its name by hand, so one added to the enum needs a pair here
    // as well.
    types.AddEnum<ContentSizeFitter::FitMode>("Engine.ContentSizeFitter.FitMode",
                                              {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                               {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                               {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
    // The pairs do not depend on the numbers behind the corners, but
    // GridLayoutGroup::PlaceChildren does.
    types.AddEnum<GridLayoutGroup::Corner>("Engine.GridLayoutGroup.Corner",
                                           {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                            {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                            {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                            {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    types.AddEnum<GridLayoutGroup::Constraint>("Engine.GridLayoutGroup.Constraint",
                                               {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                                {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                                {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
}

}  // namespace kavrix

#pragma once

// A point of a JSON point list in a table cell; both coordinates 0 when made.
struct CfgVector2 {
    float Point_X = 0.0f;
    float Point_Y = 0.0f;

    friend bool operator==(const CfgVector2&, const CfgVector2&) = default;
};

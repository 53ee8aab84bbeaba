#pragma once

#include "config/Container.h"
#include "config/Language_UIBean.h"

// The interface-text table language_UI. Unlike the other tables, a row with an empty or repeated key is
// logged and skipped (the first row of a key wins) and reading goes on: one bad text must not take every
// text of the client with it.
class Language_UIContainer : public TableContainer<Language_UIBean> {
protected:
    void AddRow(BeanPtr row) override;
};

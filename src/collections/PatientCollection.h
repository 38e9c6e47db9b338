#pragma once

#include "collections/DataCollection.h"
#include "vo/PatientSearchItemVO.h"

class PatientCollection : public DataCollection<PatientSearchItemVO>
{
public:
    explicit PatientCollection(Records<PatientSearchItemVO> rows = {})
        : DataCollection(std::move(rows))
    {
        setTexts(searchKeyOf);
    }

    /// Shows the patients whose name contains the text, which must be in lower case.
    void filter(const QString &text) override
    {
        showOnly([&](FoldedTexts::Texts keys) { return FoldedTexts::contains(keys[0], text); });
    }

private:
    static QStringList searchKeyOf(const PatientSearchItemVO &row) { return {row.searchKey}; }
};

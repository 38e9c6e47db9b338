#pragma once

#include "collections/DataCollection.h"
#include "vo/PatientSearchItemVO.h"

class PatientCollection : public DataCollection<PatientSearchItemVO>
{
public:
    using DataCollection::DataCollection;

    /// Shows the patients whose name contains the text, which must be in lower case.
    void filter(const QString &text) override
    {
        showOnly(searchKeyOf, [&](FoldedTexts::Texts keys) { return keys[0].contains(text); });
    }

private:
    static QStringList searchKeyOf(const PatientSearchItemVO &row) { return {row.searchKey}; }
};

#pragma once

#include "collections/DataCollection.h"
#include "vo/PatientSearchItemVO.h"

class PatientCollection : public DataCollection<PatientSearchItemVO>
{
public:
    explicit PatientCollection(Records<PatientSearchItemVO> rows = {})
        : DataCollection(std::move(rows))
    {
        setTexts(searchTextsOf);
    }

    /// Shows the patients whose name in lower case contains the text, which must be in lower case.
    void filter(const QString &text) override
    {
        showOnly([&](FoldedTexts::Texts keys) { return FoldedTexts::contains(keys[0], text); },
                 [&](const PatientSearchItemVO &row) {
                     return FoldedTexts::contains(FoldedTexts::wholeKey(row.patient.toLower()), text)
                         == FoldedTexts::Match::Yes;
                 });
    }

private:
    static QStringList searchTextsOf(const PatientSearchItemVO &row) { return {row.patient}; }
};

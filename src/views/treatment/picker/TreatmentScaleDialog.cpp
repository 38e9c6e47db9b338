#include "views/treatment/picker/TreatmentScaleDialog.h"

#include "utils/StoredRecords.h"
#include "views/treatment/picker/ScalePositions.h"

using namespace Qt::StringLiterals;

namespace {

/// The articles that the package would add.
QString contents(const ScaleVO &scale)
{
    QStringList names;
    for (const auto &line : scale.positions) {
        if (const auto article = ScalePositions::articleOf(line))
            names << article->name;
    }
    return names.isEmpty() ? u"Keine Artikel"_s : names.join(u", "_s);
}

} // namespace

TreatmentScaleDialog::TreatmentScaleDialog()
    : rows(new RecordModel<ScaleVO>({{{"topText", &ScaleVO::label}, {"bottomText", contents}}}, this))
{
    rows->setList(m_model.scales);
    connect(rows, &RowModel::tapped, this, &TreatmentScaleDialog::chooseScale);
    connect(&m_search, &ListSearch::requested, this, &TreatmentScaleDialog::filterList);
}

void TreatmentScaleDialog::onHidden()
{
    m_currentScale = nullptr;
    m_adding = false;
    m_search.start();
}

void TreatmentScaleDialog::filterList()
{
    rows->setCurrent(nullptr);
    m_model.scales.setFilter({[text = m_search.text()](const ScaleVO &scale) {
        return text.isEmpty() || scale.name.contains(text, Qt::CaseInsensitive);
    }});
    m_model.refreshScaleCollection();
}

void TreatmentScaleDialog::chooseScale()
{
    // The list takes taps in the pause before a VAT question. A second package would get the running numbers
    // of the first, whose lines are not added yet.
    if (m_adding || (m_currentScale && m_currentScale->name == rows->current()->name))
        return;
    m_currentScale = deepCopy(rows->current());
    m_model.alert.addQuantityAlert(u"Staffel Menge"_s, [this](double packages) { addScale(packages); });
}

void TreatmentScaleDialog::addScale(double packages)
{
    if (!m_currentScale || !m_model.currentTreatment())
        return;
    // A synchronisation under the dialog may have left out a change of the practice to the treatment.
    if (!WendrixUtils::ChangedRecords()
             .addWithDependants(*m_model.currentTreatment())
             .allow(u"Behandlung nicht bearbeitbar"_s))
        return;
    m_adding = true;
    ScalePositions::add(ScalePositions::build(*m_currentScale, packages), [this] { close(); });
}

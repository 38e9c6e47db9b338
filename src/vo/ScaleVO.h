#pragma once

#include "vo/Record.h"
#include "vo/TextKey.h"

/// One line of a service package.
class ScalePositionVO : public RecordOf<ScalePositionVO>
{
public:
    double medicineId = NO_KEY;
    double waitingTimeId = NO_KEY;
    QString type; ///< The position's type letter, and optionally its individualBatch.
    double quantity = 0;
    double specialPrice = -9999; ///< The net price for each package, or below 0 for none.
    QString waitingTimeInfo;
    bool deleted = false;

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("medicineId", &ScalePositionVO::medicineId);
        field("waitingTimeId", &ScalePositionVO::waitingTimeId);
        field("type", &ScalePositionVO::type);
        field("quantity", &ScalePositionVO::quantity);
        field("specialPrice", &ScalePositionVO::specialPrice);
        field("waitingTimeInfo", &ScalePositionVO::waitingTimeInfo);
        field("deleted", &ScalePositionVO::deleted);
    }
};

/// A service package.
class ScaleVO : public RecordOf<ScaleVO>
{
public:
    QString name;
    Records<ScalePositionVO> positions;

    QString label() const { return name; }

    const QCollatorSortKey &sortKey() const { return m_sortKey.of(name); }
    void forgetSortKey() const { m_sortKey.forget(); }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("name", &ScaleVO::name);
        field("positions", &ScaleVO::positions);
    }

private:
    CollationKey m_sortKey;
};

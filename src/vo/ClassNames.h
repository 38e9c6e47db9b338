/*
 * Binds record types to fixed texts at compile time by specialising the variable template
 * amf::className. Each specialisation has to be visible before the name of its type is first used
 * in a source file, so code that asks for a name must include this header. The definitions are
 * inline, which lets many source files include it without clashing. CashItemVO has no entry
 * because it is neither stored nor sent.
 */
#pragma once

#include "amf/ClassName.h"
#include "vo/AllRecords.h"

// The names under which the records travel and lie in the data files. The server must use the same ones.

// clang-format off
template <> inline constexpr const char *amf::className<CashVO> = "wendrix.vo.CashVO";
// The text does not depend on the C++ identifier. Renaming the class must leave it alone, since
// the server and the data files already written know the record by this name.
template <> inline constexpr const char *amf::className<ChargeVO> = "wendrix.vo.ChargeVO";
template <> inline constexpr const char *amf::className<CompanyVO> = "wendrix.vo.CompanyVO";
// The configuration is never sent, so this name matters only for the device's own file.
template <> inline constexpr const char *amf::className<ConfigurationVO> = "wendrix.vo.ConfigurationVO";
template <> inline constexpr const char *amf::className<CountryVO> = "wendrix.vo.CountryVO";
template <> inline constexpr const char *amf::className<CustomerVO> = "wendrix.vo.CustomerVO";
template <> inline constexpr const char *amf::className<MedicVO> = "wendrix.vo.MedicVO";
template <> inline constexpr const char *amf::className<MedicineVO> = "wendrix.vo.MedicineVO";
template <> inline constexpr const char *amf::className<OfficeVO> = "wendrix.vo.OfficeVO";
template <> inline constexpr const char *amf::className<PatientVO> = "wendrix.vo.PatientVO";
template <> inline constexpr const char *amf::className<QSAmountUnitVO> = "wendrix.vo.QSAmountUnitVO";
template <> inline constexpr const char *amf::className<QSApplicationVO> = "wendrix.vo.QSApplicationVO";
template <> inline constexpr const char *amf::className<QSIndicationVO> = "wendrix.vo.QSIndicationVO";
template <> inline constexpr const char *amf::className<ScalePositionVO> = "wendrix.vo.ScalePositionVO";
template <> inline constexpr const char *amf::className<ScaleVO> = "wendrix.vo.ScaleVO";
template <> inline constexpr const char *amf::className<ScheduleTypeVO> = "wendrix.vo.ScheduleTypeVO";
template <> inline constexpr const char *amf::className<ScheduleVO> = "wendrix.vo.ScheduleVO";
template <> inline constexpr const char *amf::className<SpeciesVO> = "wendrix.vo.SpeciesVO";
template <> inline constexpr const char *amf::className<TreatmentAndPositionsVO> = "wendrix.vo.TreatmentAndPositionsVO";
template <> inline constexpr const char *amf::className<TreatmentImageVO> = "wendrix.vo.TreatmentImageVO";
template <> inline constexpr const char *amf::className<TreatmentPositionVO> = "wendrix.vo.TreatmentPositionVO";
template <> inline constexpr const char *amf::className<TreatmentVO> = "wendrix.vo.TreatmentVO";
template <> inline constexpr const char *amf::className<WaitingTimeVO> = "wendrix.vo.WaitingTimeVO";
// clang-format on

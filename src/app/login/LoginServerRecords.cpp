/*
 * Gives each record its log text by handing the record to LogForm, which works from the members
 * listed in its Fields template.
 */
#include "app/login/LoginServerRecords.h"

#include "foundation/FieldLogForm.h"

std::string LoginVerificationInfo::ToString() const { return LogForm(*this); }
std::string LoginVerifyLsResult::ToString() const { return LogForm(*this); }
std::string AccountRegisterLsResult::ToString() const { return LogForm(*this); }
std::string SecurityCheckLsResult::ToString() const { return LogForm(*this); }
std::string PlayerRegistrationDetails::ToString() const { return LogForm(*this); }

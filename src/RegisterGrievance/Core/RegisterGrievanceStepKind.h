#pragma once

#include <cstdint>

// The form steps of the wizard; each value is the step's tab index.
enum class RegisterGrievanceStepKind : std::uint8_t {
    lodging = 0,
    informerDetails = 1,
    victimDetails = 2,
    victimIdentification = 3,
    victimResidentialAddress = 4,
    grievanceDetails = 5,
};

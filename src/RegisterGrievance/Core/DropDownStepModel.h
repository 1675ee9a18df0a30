#pragma once

#include "Base/DropDownResponseModel.h"
#include "Base/ValidationProtocolModel.h"

#include <QVariantMap>

#include <functional>
#include <optional>

// A step model whose screen loads master-data lists; its reply handlers are the
// completions of those requests.
class DropDownStepModel : public ValidationProtocolModel {
public:
    using Completion = std::function<void(const std::optional<DropDownResponseModel>& response)>;
    using Builder = DropDownResponseModel (*)(const QVariantMap& reply);

    // Status 200 with a true "_resultflag": the list built from the reply.
    // Otherwise "message" (status 200) or "errormsg" (any other status) in the
    // banner, unless `showsFailure` is false, and nothing.
    static void handleDropDownResponse(const QVariantMap& reply, int status, Builder build,
                                       const Completion& completion, bool showsFailure = true);

protected:
    DropDownStepModel() = default;
};

/*
 * Pairs one endpoint name with its request model and reply type, behind a single static call that
 * needs no instance.
 */
#pragma once

#include "Home/Core/DasboardResponseModel.h"
#include "Network/ServiceCall.h"

class DashboardWebserviceModel;

// The owner of the dashboard's banner list.
struct BannerListCall {
    static constexpr const char* endpoint = "get-home-banner-list";
    static void send(const DashboardWebserviceModel& model, QObject* context,
                     ServiceCall::Answer<DasboardResponseModel> answer);
};

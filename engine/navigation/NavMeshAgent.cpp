/*
 * Stores an agent's settings and forwards its movement requests to the Navigation subsystem.
 * OnEnable registers the agent there and OnDisable unregisters it; navigation_ belongs to
 * Navigation's bookkeeping and is only read here. While it is null, settings and the stopped state
 * are still kept, velocity and remaining distance read as zero, and SetDestination returns false.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/navigation/Navigation.h"

#include <cmath>

namespace engine {

namespace {
// Negative or non-finite settings from content or code keep the previous value.
bool Acceptable(float value) {
    return std::isfinite(value) && value >= 0.0f;
}
} // namespace

void NavMeshAgent::SetSpeed(float speed) {
    if (Acceptable(speed)) {
        speed_ = speed;
        // Speed, acceleration, radius and height are crowd parameters, so Navigation is told of a
        // change; turning speed and stopping distance are not, and are just stored.
        ParamsChanged();
    }
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    if (Acceptable(acceleration)) {
        acceleration_ = acceleration;
        ParamsChanged();
    }
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    if (Acceptable(degreesPerSecond)) {
        angularSpeed_ = degreesPerSecond;
    }
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    if (Acceptable(distance)) {
        stoppingDistance_ = distance;
    }
}

void NavMeshAgent::SetRadius(float radius) {
    // Zero is refused here although Acceptable lets it through: the crowd's query ranges are
    // multiples of the radius and would shrink to nothing.
    if (Acceptable(radius) && radius > 0.0f) {
        radius_ = radius;
        ParamsChanged();
    }
}

void NavMeshAgent::SetHeight(float height) {
    if (Acceptable(height) && height > 0.0f) {
        height_ = height;
        ParamsChanged();
    }
}

void NavMeshAgent::SetBaseOffset(float offset) {
    // Negative offsets are valid and put the object's origin below the mesh surface.
    if (std::isfinite(offset)) {
        baseOffset_ = offset;
    }
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    return navigation_ != nullptr && IsFinite(target) && navigation_->SetDestination(*this, target);
}

Vec3 NavMeshAgent::Velocity() const {
    return navigation_ != nullptr ? navigation_->Velocity(*this) : Vec3(0.0f);
}

void NavMeshAgent::Stop() {
    stopped_ = true;
    if (navigation_ != nullptr) {
        navigation_->Stop(*this);
    }
}

void NavMeshAgent::Resume() {
    stopped_ = false;
    if (navigation_ != nullptr) {
        navigation_->Resume(*this);
    }
}

float NavMeshAgent::RemainingDistance() const {
    return navigation_ != nullptr ? navigation_->RemainingDistance(*this) : 0.0f;
}

void NavMeshAgent::OnEnable() {
    if (Navigation* navigation = engine().FindSubsystem<Navigation>()) {
        navigation->Register(*this);
    }
}

void NavMeshAgent::OnDisable() {
    if (navigation_ != nullptr) {
        navigation_->Unregister(*this);
    }
}

void NavMeshAgent::ParamsChanged() {
    if (navigation_ != nullptr) {
        navigation_->ParamsChanged(*this);
    }
}

} // namespace engine

#pragma once

#include <set>

#include "skills/Aura.h"
#include "skills/StatusMarks.h"

/// An endless aura that follows a hero and strengthens the units near it by a percentage.
class SupportAura : public Aura {
public:
    void firstTick() override;
    void lastTick() override;

    float getEnhancePercent() const { return enhancePercent_; }
    void setEnhancePercent(float enhancePercent) { enhancePercent_ = enhancePercent; }

protected:
    /// A looped skeleton at the hero's feet.
    struct Halo {
        const char* name;
        int zOrder;
        Mark mark;
    };

    SupportAura(BufferUniqueType unique, std::vector<Halo> halos) : Aura(unique, kEndless), halos_(std::move(halos)) {}

    virtual void findBeneficiaries(std::vector<Unit*>& units) const = 0;
    float share() const { return enhancePercent_ / 100; }

private:
    void findUnitsInRange(std::vector<Unit*>& units) final;

    std::vector<Halo> halos_;
    float enhancePercent_ = 0;
};

/// Supports the other heroes. One that stands in both kinds shows only the mark that came first.
class HeroSupportAura : public SupportAura {
protected:
    HeroSupportAura(BufferUniqueType unique, Halo halo, const char* markName, Mark rival)
        : SupportAura(unique, {halo}), look_{markName, halo.zOrder, halo.mark}, rival_(rival) {}

    void showMark(Unit& unit) const;
    void dropMark(Unit& unit) const;

private:
    void findBeneficiaries(std::vector<Unit*>& units) const final;

    Halo look_;
    Mark rival_;
};

/// Raises the attack of heroes.
class CourageAura final : public HeroSupportAura {
public:
    CourageAura();

private:
    void unitEnter(Unit& unit) override;
    void unitExit(Unit& unit) override;
};

/// Sets the attack speed of heroes.
class HeroFuryAura final : public HeroSupportAura {
public:
    HeroFuryAura();

private:
    void unitEnter(Unit& unit) override;
    void unitExit(Unit& unit) override;
};

/// Raises the attack of one family of towers, but for those that already wear its mark.
class TowerSupportAura : public SupportAura {
protected:
    explicit TowerSupportAura(const std::vector<Halo>& halos)
        : SupportAura(BufferUniqueType::TowerAura, halos), mark_(halos.front().mark) {}

    virtual bool supports(const Unit& tower) const = 0;

private:
    void findBeneficiaries(std::vector<Unit*>& units) const final;
    void unitTick(Unit& unit, float dt) final;
    void unitExit(Unit& unit) final;

    Mark mark_;
    std::set<int> raised_;
};

/// Supports cannon towers.
class ExpAura final : public TowerSupportAura {
public:
    ExpAura();

private:
    bool supports(const Unit& tower) const override;
};

/// Supports magic towers.
class MagicResonanceAura final : public TowerSupportAura {
public:
    MagicResonanceAura();

private:
    bool supports(const Unit& tower) const override;
};

"""Short names for the enemies, after those that the player sees."""

GRUNT, SNEAK, RAIDER, HOUND, BAT = "Orc_minion", "Goblin", "Orc_warrior", "Marsh_wolf", "Fire_bat"
IRONBACK, BOWMAN, QUACK, OGRE, ADDER = "Shield_orc", "OrcArcher", "goblin_doctor", "Ogre", "Serpantoid"
WILLOW, MOTH, BONES, KING, CART = "Ent", "BombCarrier", "Skeleton_Warrior", "Skeleton_King", "BombCar"
SHRIKE, STALKER, SIREN, CHIEF, GOLEM = "Wing_rider", "Stalker", "Succubus", "Orc_chief", "Stone_golem"
TICK, TICK_MOTHER, WURMLING, RAY, TROLL = "Hopper", "Spirist_Imbiber", "Hopper2", "Cloud_ray", "Troll"
SHAMAN, HAG, CINDER, PYRE = "Frost_shaman", "DemonWitch", "Spark_elemental", "Fire_elemental"

"""The tables that differ by distribution channel, each derived from one source."""
from xml.etree import ElementTree
from xml.etree.ElementTree import Element, SubElement

# File, currency, and the mark of the extra packs that its shop has room for.
STORES = (("store", "rmb", None), ("store_tencent", "rmb", "tencent"), ("store_gp", "usd", None),
          ("store_ios", "usd", None))
COPIES = {"activity_gp": "activity", "activity_ios": "activity", "grownth_gift_gp": "grownth_gift"}
TWIN_PREFIX = "gp_"


def _with_twins(config):
    """The "googleplay" channel reads many tunables under a prefix and has no fallback to the plain key."""
    values = {entry.get("key"): entry.get("value") for entry in config}
    for key, value in values.items():
        if not key.startswith(TWIN_PREFIX) and TWIN_PREFIX + key not in values:
            SubElement(config, "i", key=TWIN_PREFIX + key, value=value)
    return config


def _add_values(parent, **values):
    for name, value in values.items():
        SubElement(parent, name).text = str(value)


def _add_packs(section, packs, currency, extra_bonus):
    items = SubElement(section, "store_items")
    counts = {"blue_crystal": 0, "purple_crystal": 0}
    for index, pack in enumerate(packs):
        amounts = {kind: int(pack.get(kind, 0)) for kind in counts}
        kind = max(amounts, key=amounts.get)
        counts[kind] += 1
        _add_values(SubElement(items, "item"), id=index + 1, pay_id=f"{kind}{counts[kind]}", money=pack.get(currency),
                    present_diamond=int(pack.get("present_diamond")) + round(amounts[kind] * extra_bonus),
                    recommend=pack.get("recommend", 0), image_type=1, **amounts)


def _add_offers(section, offers, currency):
    items = SubElement(section, offers.tag)
    for index, offer in enumerate(offers):
        _add_values(SubElement(items, "item"), id=index + 1, pay_id=offer.get("pay_id"), money=offer.get(currency),
                    ori_money=offer.get(f"ori_{currency}"), blue_crystal=offer.get("blue_crystal"),
                    purple_crystal=offer.get("purple_crystal"))


def _store(source, currency, mark):
    root = Element("root")
    _add_values(root, money=currency, **source.find("settings").attrib)
    shop = source.find("store_items")
    packs = [pack for pack in shop if pack.get("only") in (None, mark)]
    for name, extra_bonus, own_offers in (("normal_items", 0, "grownth_gift"),
                                          ("discount_items", float(shop.get("saleBonus")), "time_limit")):
        section = SubElement(root, name)
        _add_packs(section, packs, currency, extra_bonus)
        _add_offers(section, source.find("newer_gift"), currency)
        _add_offers(section, source.find(own_offers), currency)
    return root


def channel_files(mirrored, store_source):
    """The files to lay over the mirrored ones, by their path in the assets."""
    tables = {name: _store(store_source, currency, mark) for name, currency, mark in STORES}
    tables["global_config"] = _with_twins(ElementTree.fromstring(mirrored["data/global_config.xml"]))
    files = {f"data/{name}.xml": ElementTree.tostring(root, "utf-8", xml_declaration=True)
             for name, root in tables.items()}
    return files | {f"data/{copy}.xml": mirrored[f"data/{original}.xml"] for copy, original in COPIES.items()}
